# Mail (SMTP client and MIME message), the download manager and the e-mail
# templates (network/), as their own small library so they build and test on
# their own; it links Qt and the foundation below it (the durable-file
# helpers: a download lasts before it is called saved). The application
# library links it (deferred:
# zov_app is defined after this file is read).
set(_zov_net_dir ${CMAKE_CURRENT_LIST_DIR}/network)
add_library(zov_net STATIC
  ${_zov_net_dir}/EmailAddress.cpp ${_zov_net_dir}/EmailAddress.h
  ${_zov_net_dir}/MimeHtml.cpp ${_zov_net_dir}/MimeHtml.h
  ${_zov_net_dir}/MimeMessage.cpp ${_zov_net_dir}/MimeMessage.h
  ${_zov_net_dir}/SmtpClient.cpp ${_zov_net_dir}/SmtpClient.h
  ${_zov_net_dir}/DownloadManager.cpp ${_zov_net_dir}/DownloadManager.h
  ${CMAKE_SOURCE_DIR}/resources/email/email.qrc
)
set_target_properties(zov_net PROPERTIES AUTOMOC ON AUTORCC ON)
target_include_directories(zov_net PUBLIC ${_zov_net_dir})
target_link_libraries(zov_net PUBLIC zov_foundation Qt6::Core Qt6::Network)
cmake_language(DEFER DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
  CALL target_link_libraries zov_app PUBLIC zov_net)
