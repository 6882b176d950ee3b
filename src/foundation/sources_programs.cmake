# The process's private temporary folder and the ICC profile information.
list(APPEND ZOV_FOUNDATION_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TempFolder.h
  ${CMAKE_CURRENT_LIST_DIR}/TempFolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColorProfileInfo.h
)
