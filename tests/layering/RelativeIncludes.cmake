# Fails when a file of the launcher's rooms (or of a library beside them)
# includes a header by a path that climbs out of its folder ("../"): such a
# path is found beside the including file, not through its view, so it
# would pass by the layers the build enforces. Run by ctest with
# -DROOT=<the folders' root: launcher/, or the tree>
# -DROOMS=<folder;folder;...>.
set(found "")
foreach(room ${ROOMS})
  file(GLOB files ${ROOT}/${room}/*.h ${ROOT}/${room}/*.cpp)
  # A room not where the build looks would pass unread.
  if(NOT files)
    message(FATAL_ERROR "No room ${room} in ${ROOT}")
  endif()
  foreach(path ${files})
    file(STRINGS ${path} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
    foreach(line ${lines})
      file(RELATIVE_PATH shown ${ROOT} ${path})
      string(APPEND found "  ${shown}: ${line}\n")
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "A file of the layers includes a header through \"../\":\n${found}")
endif()
