# E-mail notifications (network/): paper alerts, the daily status mail and
# the test mail.
list(APPEND ZOV_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/network/NotificationManager.h
  ${CMAKE_CURRENT_LIST_DIR}/network/NotificationManager.cpp
)
list(APPEND ZOV_APP_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/network)
