add_executable(sorvath_bench ${CMAKE_CURRENT_LIST_DIR}/sorvath_bench.cpp)
target_link_libraries(sorvath_bench PRIVATE sorvath_app benchmark::benchmark)
