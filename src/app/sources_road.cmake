# The unattended print road (application/): the watch folders and their
# watcher, the multicut hold timers.
list(APPEND ZOV_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/application/FileSystemWatcher.h
  ${CMAKE_CURRENT_LIST_DIR}/application/FileSystemWatcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/application/MediaSizeTimer.h
  ${CMAKE_CURRENT_LIST_DIR}/application/MediaSizeTimer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/application/LinksSaid.h
  ${CMAKE_CURRENT_LIST_DIR}/application/LinksSaid.cpp
)
# The application object's members of the road: start and stop of the
# services, watch folders, job preparation and printer choice.
list(APPEND ZOV_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/application/LMApplicationRoad.cpp
  ${CMAKE_CURRENT_LIST_DIR}/application/LMApplicationWatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/application/LMApplicationJobs.cpp
)
list(APPEND ZOV_APP_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/application)
