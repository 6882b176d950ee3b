# The unattended print road: the watch folders and their watcher, the
# multicut hold timers.
list(APPEND ZOV_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FileSystemWatcher.h
  ${CMAKE_CURRENT_LIST_DIR}/FileSystemWatcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MediaSizeTimer.h
  ${CMAKE_CURRENT_LIST_DIR}/MediaSizeTimer.cpp
)
