#!/usr/bin/env python3
"""Prints the text saved under KEY in DIR/progress.db (nothing when it is not there).

The store's last commits may still wait in the write-ahead log; SQLite reads them too.
Usage: saved_record.py DIR KEY
"""

import sqlite3
import sys


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    connection = sqlite3.connect(f"file:{sys.argv[1]}/progress.db?mode=ro", uri=True)
    row = connection.execute("SELECT value FROM prefs WHERE key = ?", (sys.argv[2],)).fetchone()
    if row:
        sys.stdout.write(row[0])
    return 0


if __name__ == "__main__":
    sys.exit(main())
