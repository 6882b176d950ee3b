# The photo pipeline: ImageMagick helper, Velk command, photo items and their
# crop task, the crop queue. They run the real ImageMagick tools and the
# velkfx library inside the real application object; the printer core under
# the libraries talks to the printer emulator, linked in place of libusb.
set(_photo_test_dir ${CMAKE_CURRENT_LIST_DIR})
set(_photo_tests
  tst_app_imagemagick
  tst_app_velk
  tst_app_photoitem
  tst_app_croptask
  tst_app_imagecropper
)
foreach(_t ${_photo_tests})
  add_executable(${_t} ${_photo_test_dir}/${_t}.cpp
    ${_photo_test_dir}/PhotoTestSupport.h ${_photo_test_dir}/PhotoTestMain.h)
  set_target_properties(${_t} PROPERTIES AUTOMOC ON)
  target_include_directories(${_t} PRIVATE ${_photo_test_dir})
  target_link_libraries(${_t} PRIVATE zov_app Qt6::Test)
  add_test(NAME ${_t} COMMAND ${_t})
  set_tests_properties(${_t} PROPERTIES LABELS app ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endforeach()

# Times the crop work of one photo (tools/time_photo_road.sh runs it).
add_executable(photo_road_timer ${_photo_test_dir}/photo_road_timer.cpp)
target_link_libraries(photo_road_timer PRIVATE zov_app)
