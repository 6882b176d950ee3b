# Settings model, scrambler, XML conversion, repository, borders, ICC folders.
set(_zov_settings_tests
  tst_SimpleCrypt
  tst_XmlConverter
)
foreach(_t ${_zov_settings_tests})
  add_executable(${_t} ${CMAKE_CURRENT_LIST_DIR}/${_t}.cpp)
  set_target_properties(${_t} PROPERTIES AUTOMOC ON)
  target_link_libraries(${_t} PRIVATE zov_foundation Qt6::Test)
  add_test(NAME ${_t} COMMAND ${_t})
  set_tests_properties(${_t} PROPERTIES LABELS foundation ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endforeach()
