# Settings model, scrambler, XML conversion, repository, borders, frame holes
# and ICC profile folders.
set(_zov_settings_tests
  tst_SimpleCrypt
  tst_XmlConverter
  tst_SettingsModel
  tst_LMRepository
  tst_FrameHole
  tst_IccProfiles
)
# Byte handling and parsing also run under the sanitizers.
set(_zov_settings_sanitize_tests tst_SimpleCrypt tst_XmlConverter tst_LMRepository)

foreach(_t ${_zov_settings_tests})
  add_executable(${_t} ${CMAKE_CURRENT_LIST_DIR}/${_t}.cpp)
  set_target_properties(${_t} PROPERTIES AUTOMOC ON)
  target_link_libraries(${_t} PRIVATE zov_foundation Qt6::Test)
  # The tests decode settings files with the key the build was configured with.
  target_compile_definitions(${_t} PRIVATE ZOVLUMO_SETTINGS_KEY=${ZOVLUMO_SETTINGS_KEY}ULL)
  add_test(NAME ${_t} COMMAND ${_t})
  set(_labels foundation)
  if(_t IN_LIST _zov_settings_sanitize_tests)
    list(APPEND _labels sanitize)
    if(TARGET zov_sanitize_tests)
      add_dependencies(zov_sanitize_tests ${_t})
    endif()
  endif()
  set_tests_properties(${_t} PROPERTIES LABELS "${_labels}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endforeach()
# The read of the largest accepted settings text, timed (a benchmark).
zov_add_bench(bench_XmlConverter tst_XmlConverter)
# A start after junk was planted as every size's borders file, timed.
zov_add_bench(bench_LMRepository tst_LMRepository)
