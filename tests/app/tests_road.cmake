# The unattended print road: the folder watcher on its own, and the station
# end to end (start-up, watch folders, crops, jobs, printer choice, print
# queue, archive) on emulated printers (test programs get the printer
# emulator in place of libusb through the printer core's libraries).
set(_road_test_dir ${CMAKE_CURRENT_LIST_DIR})

add_executable(tst_app_watcher ${_road_test_dir}/tst_app_watcher.cpp)
set_target_properties(tst_app_watcher PROPERTIES AUTOMOC ON)
target_link_libraries(tst_app_watcher PRIVATE zov_app Qt6::Test)
add_test(NAME tst_app_watcher COMMAND tst_app_watcher)
set_tests_properties(tst_app_watcher PROPERTIES LABELS app ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

add_executable(tst_app_road ${_road_test_dir}/tst_app_road.cpp)
set_target_properties(tst_app_road PROPERTIES AUTOMOC ON)
target_link_libraries(tst_app_road PRIVATE zov_app zov_foundation zov_models Qt6::Test velkfx)
target_include_directories(tst_app_road PRIVATE ${CMAKE_SOURCE_DIR}/tests/common)
# Some intake cases start the station itself as a second process.
target_compile_definitions(tst_app_road PRIVATE ZOV_TEST_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
add_dependencies(tst_app_road zovlumo-emulated)
add_test(NAME tst_app_road COMMAND tst_app_road)
# A look at a watch folder full of links, timed (a benchmark).
zov_add_bench(bench_app_road tst_app_road)
set_tests_properties(tst_app_road PROPERTIES LABELS app ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

add_executable(tst_app_jobs ${_road_test_dir}/tst_app_jobs.cpp)
set_target_properties(tst_app_jobs PROPERTIES AUTOMOC ON)
target_link_libraries(tst_app_jobs PRIVATE zov_widgets zov_app zov_foundation zov_models Qt6::Test velkfx)
target_compile_definitions(tst_app_jobs PRIVATE ZOV_TEST_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
add_dependencies(tst_app_jobs zov_translations)
add_test(NAME tst_app_jobs COMMAND tst_app_jobs)
set_tests_properties(tst_app_jobs PROPERTIES LABELS app ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The program itself, started as a child process from a temporary program
# folder (the emulated build with its libraries and staged files).
add_executable(tst_app_startup ${_road_test_dir}/tst_app_startup.cpp)
set_target_properties(tst_app_startup PROPERTIES AUTOMOC ON)
target_link_libraries(tst_app_startup PRIVATE zov_app zov_foundation zov_models Qt6::Test velkfx)
target_compile_definitions(tst_app_startup PRIVATE ZOV_TEST_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
add_dependencies(tst_app_startup zovlumo-emulated zov_translations)
add_test(NAME tst_app_startup COMMAND tst_app_startup)
set_tests_properties(tst_app_startup PROPERTIES LABELS app ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# Stops (kill -9, SIGTERM, a closed window) while photos are being prepared
# or a page is in transfer, a full disk at the mark,
# then a restart: each photo prints once. The test program also runs the
# station itself, with its window, for the closed window.
add_executable(tst_app_stops ${_road_test_dir}/tst_app_stops.cpp)
set_target_properties(tst_app_stops PROPERTIES AUTOMOC ON)
target_link_libraries(tst_app_stops PRIVATE zov_widgets zov_app zov_foundation zov_models Qt6::Test velkfx)
target_compile_definitions(tst_app_stops PRIVATE ZOV_TEST_BIN_DIR="${CMAKE_BINARY_DIR}/bin"
  ZOV_TEST_STOP_SHIM="$<TARGET_FILE:zov_stop_at_step_shim>")
# The prints tab's test helpers, for a photo printed by hand, and the own
# mount namespace's, for a full disk.
target_include_directories(tst_app_stops PRIVATE ${CMAKE_SOURCE_DIR}/tests/widgets ${CMAKE_SOURCE_DIR}/tests/common)
add_dependencies(tst_app_stops zovlumo-emulated zov_stop_at_step_shim)
add_test(NAME tst_app_stops COMMAND tst_app_stops)
set_tests_properties(tst_app_stops PROPERTIES LABELS app ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
# Measured beside three busy loops per core, other builds and test runs
# (load 40-60 on 8 cores): tst_app_road 695 s, tst_app_stops more than
# 900 s; three times that, beyond the test command's 900 s.
set_tests_properties(tst_app_road PROPERTIES TIMEOUT 2100)
set_tests_properties(tst_app_stops PROPERTIES TIMEOUT 2700)
