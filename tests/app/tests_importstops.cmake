# A settings import stopped at any step (a child process killed before each
# rename or removal in the repository, through a preloaded library), and the
# removal at start of what earlier runs left behind.
add_library(zov_stop_at_step_shim SHARED ${CMAKE_CURRENT_LIST_DIR}/stop_at_step_shim.c)
target_link_libraries(zov_stop_at_step_shim PRIVATE ${CMAKE_DL_LIBS})
# Its few small functions have no buffer that the default protector guards:
# guard them all, so that it is built like everything else in the build.
if(ZOVLUMO_HARDENING)
  target_compile_options(zov_stop_at_step_shim PRIVATE -fstack-protector-all)
endif()
add_executable(import_stop_child ${CMAKE_CURRENT_LIST_DIR}/import_stop_child.cpp)
target_link_libraries(import_stop_child PRIVATE zov_app zov_foundation zov_models)
add_executable(tst_app_importstops ${CMAKE_CURRENT_LIST_DIR}/tst_app_importstops.cpp)
set_target_properties(tst_app_importstops PROPERTIES AUTOMOC ON)
target_link_libraries(tst_app_importstops PRIVATE zov_app zov_foundation zov_models Qt6::Test)
target_compile_definitions(tst_app_importstops PRIVATE
  ZOV_TEST_CHILD="$<TARGET_FILE:import_stop_child>"
  ZOV_TEST_STOP_SHIM="$<TARGET_FILE:zov_stop_at_step_shim>")
add_dependencies(tst_app_importstops import_stop_child zov_stop_at_step_shim)
add_test(NAME tst_app_importstops COMMAND tst_app_importstops)
set_tests_properties(tst_app_importstops PROPERTIES LABELS app ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
