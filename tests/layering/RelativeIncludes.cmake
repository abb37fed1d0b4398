# Fails when a file of the launcher's rooms includes a header by a path
# that climbs out of its folder ("../"): such a path is found beside the
# including file, not through its room's view, so it would pass by the
# layers the build enforces. Run by ctest with -DROOT=<source tree>
# -DROOMS=<room;room;...>.
set(found "")
foreach(room ${ROOMS})
  file(GLOB files ${ROOT}/${room}/*.h ${ROOT}/${room}/*.cpp)
  foreach(path ${files})
    file(STRINGS ${path} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
    foreach(line ${lines})
      file(RELATIVE_PATH shown ${ROOT} ${path})
      string(APPEND found "  ${shown}: ${line}\n")
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "A room's file includes a header through \"../\":\n${found}")
endif()
