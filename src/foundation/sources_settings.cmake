# Settings model, its scrambled file, XML conversion, repository, borders
# and ICC profile folders.
list(APPEND ZOV_FOUNDATION_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ColorRGBSetting.h
  ${CMAKE_CURRENT_LIST_DIR}/SimpleCrypt.h
  ${CMAKE_CURRENT_LIST_DIR}/SimpleCrypt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XmlConverter.h
  ${CMAKE_CURRENT_LIST_DIR}/XmlConverter.cpp
)
