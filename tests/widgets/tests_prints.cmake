# Printing by hand: the prints tab, its tiles, the crop dialog and scene, the
# flow layout; with printers whose reports the test writes, real crops
# (ImageMagick) and, end to end, the printer emulator linked in place of
# libusb.
set(_prints_test_dir ${CMAKE_CURRENT_LIST_DIR})
foreach(_t tst_widgets_prints tst_widgets_prints_road)
  add_executable(${_t} ${_prints_test_dir}/${_t}.cpp ${_prints_test_dir}/PrintsTestSupport.h
    ${_prints_test_dir}/StationTestSupport.h)
  set_target_properties(${_t} PROPERTIES AUTOMOC ON)
  target_include_directories(${_t} PRIVATE ${_prints_test_dir})
  target_link_libraries(${_t} PRIVATE zov_widgets zov_app zov_foundation zov_models zov_resources Qt6::Test velkfx)
  add_test(NAME ${_t} COMMAND ${_t})
  set_tests_properties(${_t} PROPERTIES LABELS widgets ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endforeach()
# The window's longest stall while big photos load, measured (a benchmark).
zov_add_bench(bench_widgets_prints tst_widgets_prints)
