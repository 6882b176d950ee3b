# A printer manager fed with values instead of printer queries.
list(APPEND ZOV_MODELS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ZovManagerValues.h
  ${CMAKE_CURRENT_LIST_DIR}/ZovManagerValues.cpp
)
