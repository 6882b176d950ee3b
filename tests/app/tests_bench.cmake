# The whole station on emulated printers, measured (tools/bench_station.sh
# runs it; not a test).
add_executable(station_bench ${CMAKE_CURRENT_LIST_DIR}/station_bench.cpp)
target_link_libraries(station_bench PRIVATE zov_app)
