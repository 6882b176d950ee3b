# The colour corrections tab (real ImageMagick and velkfx for the preview),
# and a colour change made in the tab reaching the next page of an emulated
# printer.
add_executable(tst_widgets_colors ${CMAKE_CURRENT_LIST_DIR}/tst_widgets_colors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TabTestSupport.h)
set_target_properties(tst_widgets_colors PROPERTIES AUTOMOC ON)
target_link_libraries(tst_widgets_colors PRIVATE zov_widgets Qt6::Test velkfx)
target_compile_definitions(tst_widgets_colors PRIVATE ZOV_TEST_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
target_include_directories(tst_widgets_colors PRIVATE ${CMAKE_CURRENT_LIST_DIR})
add_dependencies(tst_widgets_colors zov_translations)
add_test(NAME tst_widgets_colors COMMAND tst_widgets_colors)
set_tests_properties(tst_widgets_colors PROPERTIES LABELS widgets ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The station end to end on an emulated printer (linked in place of libusb).
add_executable(tst_widgets_colors_station ${CMAKE_CURRENT_LIST_DIR}/tst_widgets_colors_station.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TabTestSupport.h ${CMAKE_CURRENT_LIST_DIR}/StationTestSupport.h)
set_target_properties(tst_widgets_colors_station PROPERTIES AUTOMOC ON)
target_link_libraries(tst_widgets_colors_station PRIVATE zov_widgets zov_app zov_foundation zov_models Qt6::Test velkfx)
target_compile_definitions(tst_widgets_colors_station PRIVATE ZOV_TEST_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
add_test(NAME tst_widgets_colors_station COMMAND tst_widgets_colors_station)
set_tests_properties(tst_widgets_colors_station PROPERTIES LABELS widgets ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
