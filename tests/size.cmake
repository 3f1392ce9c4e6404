# The size limit of tessaly.exe, a test of the built file:
#   cmake -Dfile=tessaly.exe -Dlimit=BYTES -P size.cmake
file(SIZE "${file}" bytes)
get_filename_component(name "${file}" NAME)
if(bytes GREATER limit)
  message(FATAL_ERROR "${name} is ${bytes} bytes, more than the ${limit} allowed")
endif()
message(STATUS "${name} is ${bytes} bytes, at most ${limit} allowed")
