#!/usr/bin/env python3
"""Measures the game in a real window: time from launch to the first frame shown, CPU
used while nothing moves, and peak memory. Needs an X display (Xvfb works:
`Xvfb :99 & DISPLAY=:99 tools/measure_window.py build/release/src/dustlantern`).

The game is started on a fresh save and left alone past the time its idle loops take to
come to rest (ten seconds without input, then the end of the longest loop's pass), then
measured idle for --idle seconds; prints one line per figure."""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import threading
import time


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = os.sysconf("SC_CLK_TCK")
    return (int(fields[11]) + int(fields[12])) / ticks


def peak_rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024.0
    return 0.0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--settle", type=float, default=16.0, help="seconds before the idle measurement")
    parser.add_argument("--idle", type=float, default=10.0, help="seconds of idle measurement")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as data:
        launched = time.monotonic() * 1000.0
        game = subprocess.Popen([args.binary, "--verbose", "--seed", "1", "--data-dir", data],
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        first = None
        first_cpu = None
        lines = []
        reader = threading.Thread(target=lambda: lines.extend(game.stdout), daemon=True)
        reader.start()
        time.sleep(args.settle)
        for line in list(lines):
            m = re.search(r"first frame shown at monotonic ([0-9.]+) ms", line)
            if m:
                first = float(m.group(1)) - launched
            m = re.search(r"after ([0-9.]+) ms of processor time", line)
            if m:
                first_cpu = float(m.group(1))
        before = cpu_seconds(game.pid)
        time.sleep(args.idle)
        after = cpu_seconds(game.pid)
        peak = peak_rss_mb(game.pid)
        game.terminate()
        game.wait(timeout=10)
        reader.join(timeout=5)
    print(f"start to first frame: {first:.0f} ms" if first is not None else "start to first frame: not seen")
    if first_cpu is not None:
        print(f"processor time to first frame: {first_cpu:.0f} ms")
    print(f"idle CPU: {100.0 * (after - before) / args.idle:.1f} % of one core over {args.idle:.0f} s")
    print(f"peak memory: {peak:.0f} MB")
    for line in lines:
        if "drawing:" in line or "renderer" in line:
            print("log:", line.strip())
    return 0


if __name__ == "__main__":
    sys.exit(main())
