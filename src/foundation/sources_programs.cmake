# Child programs: the one runner (argument list, time-outs, exit code,
# standard input closed, ImageMagick tools located), the file names handed to
# the tools, the process's private temporary folder and the ICC profile
# information read with identify. The programs' own command line, read one
# way (ProgramArguments).
list(APPEND ZOV_FOUNDATION_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ChildProgram.h
  ${CMAKE_CURRENT_LIST_DIR}/ChildProgram.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolFiles.h
  ${CMAKE_CURRENT_LIST_DIR}/ToolFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TempFolder.h
  ${CMAKE_CURRENT_LIST_DIR}/TempFolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColorProfileInfo.h
  ${CMAKE_CURRENT_LIST_DIR}/ColorProfileInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgramArguments.h
  ${CMAKE_CURRENT_LIST_DIR}/ProgramArguments.cpp
)
