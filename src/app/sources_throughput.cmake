# Keeping every printer busy (application/): printer readiness handed to the
# print queue, jobs of a printer that cannot print moved to another one.
list(APPEND ZOV_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/application/LMApplicationPrinters.cpp
)
# The print-file encoder of neutral colour corrections (photo/), on libjpeg.
find_package(JPEG REQUIRED)
list(APPEND ZOV_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/photo/JpegEncoder.h
  ${CMAKE_CURRENT_LIST_DIR}/photo/JpegEncoder.cpp
)
# zov_app is made after the groups are read: link it once it exists.
cmake_language(DEFER CALL target_link_libraries zov_app PRIVATE JPEG::JPEG)
