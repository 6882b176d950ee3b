# Maps between the station's enumerations and the printer core's strings and
# codes (the enumerations themselves are in src/foundation).
list(APPEND ZOV_MODELS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Mapper.h
  ${CMAKE_CURRENT_LIST_DIR}/Mapper.cpp
)
