# E-mail notifications: paper alerts, the daily status mail and the test mail.
list(APPEND ZOV_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/NotificationManager.h
  ${CMAKE_CURRENT_LIST_DIR}/NotificationManager.cpp
)
