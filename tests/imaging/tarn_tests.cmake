# Tests of the tarnfx-only modules of the image library (kernels and
# convolution, library services, resize, bilateral filter, lens distortion,
# the Tarn filters and entry points, three-dimensional convolution).
# Included by this folder's CMakeLists.txt.

add_executable(imaging_tarn_tests
  ${CMAKE_CURRENT_LIST_DIR}/tarn_sepkernel_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tarn_conv3d_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tarn_services_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tarn_resize_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tarn_bilateral_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tarn_lens_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tarn_filters_test.cpp
)
# The tests compute reference values one float operation at a time.
target_compile_options(imaging_tarn_tests PRIVATE -ffp-contract=off -fno-fast-math)
target_include_directories(imaging_tarn_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(imaging_tarn_tests PRIVATE tarnfx GTest::gtest_main ${CMAKE_DL_LIBS})
# Two tests open the libraries at run time: the equality of the Tarn enhance
# entry with the Velk entry, and the independent list of entry points.
target_compile_definitions(imaging_tarn_tests PRIVATE VELKFX_PATH="$<TARGET_FILE:velkfx>"
                                                   TARNFX_PATH="$<TARGET_FILE:tarnfx>")
add_dependencies(imaging_tarn_tests velkfx)
add_test(NAME imaging_tarn_tests COMMAND imaging_tarn_tests)
set_tests_properties(imaging_tarn_tests PROPERTIES LABELS "imaging;sanitize")
if(TARGET zov_sanitize_tests)
  add_dependencies(zov_sanitize_tests imaging_tarn_tests)
endif()
