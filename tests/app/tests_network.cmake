# Mail and download tests against real servers on 127.0.0.1: aiosmtpd for
# SMTP (Debian's python3-aiosmtpd, so the system's python3 first) and
# python's http.server for downloads; certificates made with openssl.
find_program(ZOV_TEST_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT ZOV_TEST_PYTHON)
  find_program(ZOV_TEST_PYTHON NAMES python3)
endif()
find_program(ZOV_TEST_OPENSSL NAMES openssl)

set(_net_test_dir ${CMAKE_CURRENT_LIST_DIR})
add_library(zov_net_testsupport STATIC
  ${_net_test_dir}/TestServerProcess.cpp ${_net_test_dir}/TestServerProcess.h
  ${_net_test_dir}/TestCertificates.cpp ${_net_test_dir}/TestCertificates.h
)
set_target_properties(zov_net_testsupport PROPERTIES AUTOMOC ON)
target_include_directories(zov_net_testsupport PUBLIC ${_net_test_dir})
target_compile_definitions(zov_net_testsupport PUBLIC
  ZOV_TEST_PYTHON="${ZOV_TEST_PYTHON}"
  ZOV_TEST_OPENSSL="${ZOV_TEST_OPENSSL}"
  ZOV_TEST_SCRIPT_DIR="${_net_test_dir}"
  ZOV_PUBLISH_SCRIPT="${PROJECT_SOURCE_DIR}/tools/publish_update.sh")
target_link_libraries(zov_net_testsupport PUBLIC Qt6::Core Qt6::Network Qt6::Test)

foreach(_t tst_app_mimemessage tst_app_smtpclient tst_app_downloadmanager tst_app_emailtemplates)
  add_executable(${_t} ${_net_test_dir}/${_t}.cpp)
  set_target_properties(${_t} PROPERTIES AUTOMOC ON)
  target_link_libraries(${_t} PRIVATE zov_net zov_net_testsupport Qt6::Test)
  add_test(NAME ${_t} COMMAND ${_t})
  set_tests_properties(${_t} PROPERTIES LABELS app
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;no_proxy=127.0.0.1,localhost;NO_PROXY=127.0.0.1,localhost")
endforeach()
# The download test fails flushes through the fault library of the import
# stop tests (it preloads it into itself).
target_compile_definitions(tst_app_downloadmanager PRIVATE
  ZOV_TEST_FAULT_SHIM="$<TARGET_FILE:zov_stop_at_step_shim>")
add_dependencies(tst_app_downloadmanager zov_stop_at_step_shim)
