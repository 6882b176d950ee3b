# The unattended print road: the watch folders and their watcher, the
# multicut hold timers.
list(APPEND ZOV_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FileSystemWatcher.h
  ${CMAKE_CURRENT_LIST_DIR}/FileSystemWatcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MediaSizeTimer.h
  ${CMAKE_CURRENT_LIST_DIR}/MediaSizeTimer.cpp
)
# The application object's members of the road: start and stop of the
# services, watch folders, job preparation and printer choice.
list(APPEND ZOV_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LMApplicationRoad.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LMApplicationWatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LMApplicationJobs.cpp
)
