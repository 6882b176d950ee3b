# The vocabulary of the station: printer models, print sizes and their names
# in both units, finishes, states and the other enumerations the settings use.
list(APPEND ZOV_FOUNDATION_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ZovEnums.h
  ${CMAKE_CURRENT_LIST_DIR}/ZovEnums.cpp
)
