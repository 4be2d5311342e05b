# ordavi_test(<name> SOURCES <files...> [LIBS <targets...>])
# One test program per folder; it runs headless, with a QApplication made by the shared test main,
# which also gives it the program folder of this build: it runs under CTest and by hand alike.
function(ordavi_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${T_LIBS} ordavi_test_support)
    add_dependencies(${name} ordavi_data)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()
