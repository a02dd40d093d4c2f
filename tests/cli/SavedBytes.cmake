# The save's raw bytes in hex: the database and its write-ahead log, where the store's
# last commits may still wait. Tests look for a record's text in them.
function(read_saved_bytes dir out)
  file(READ ${dir}/progress.db bytes HEX)
  if(EXISTS ${dir}/progress.db-wal)
    file(READ ${dir}/progress.db-wal wal HEX)
    string(APPEND bytes "${wal}")
  endif()
  set(${out} "${bytes}" PARENT_SCOPE)
endfunction()
