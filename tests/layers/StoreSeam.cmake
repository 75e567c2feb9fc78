# The store's seam: no layer above storage/ and no header of storage/ itself
# names a database library or a backend's own header. Run as
#   cmake -DSOURCE=<src folder> -P StoreSeam.cmake
set(forbidden "#include[ \t]*[<\"](sqlite3\\.h|SQLiteCpp/|libpq-fe\\.h|libpq/|storage/sqlite/|storage/postgres/)")
file(GLOB_RECURSE above
  ${SOURCE}/list/* ${SOURCE}/comparison/* ${SOURCE}/editing/* ${SOURCE}/history/* ${SOURCE}/report/* ${SOURCE}/exchange/* ${SOURCE}/app/* ${SOURCE}/desktop/*
  ${SOURCE}/catalogue/* ${SOURCE}/evaluation/* ${SOURCE}/appdata/* ${SOURCE}/ui/* ${SOURCE}/files/*)
file(GLOB seam ${SOURCE}/storage/*.h)
set(found "")
foreach(file IN LISTS above seam)
  file(STRINGS ${file} lines REGEX "${forbidden}")
  foreach(line IN LISTS lines)
    string(APPEND found "\n  ${file}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Database headers outside the store's backends:${found}")
endif()
list(LENGTH above count)
if(count LESS 50)
  message(FATAL_ERROR "Only ${count} files found above storage/ in ${SOURCE}: the check looks in the wrong place")
endif()
