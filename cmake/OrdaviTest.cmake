# ordavi_test(<name> SOURCES <files...> [LIBS <targets...>])
# One test program per folder; it runs headless, with a QApplication made by the shared test main,
# which also gives it the program folder of this build: it runs under CTest and by hand alike.
function(ordavi_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ORDAVI_TEST_DIR})
    target_link_libraries(${name} PRIVATE ${T_LIBS} ordavi_test_support)
    add_dependencies(${name} ordavi_data ordavi_update_beside_tests)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()

# The test programs have a folder of their own. The update module is loaded from beside the
# program that runs, so a link to it sits in that folder too.
set(ORDAVI_TEST_DIR ${CMAKE_BINARY_DIR}/tests)
add_custom_target(ordavi_update_beside_tests
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ORDAVI_TEST_DIR}
    COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:ordavi_update>
            ${ORDAVI_TEST_DIR}/$<TARGET_FILE_NAME:ordavi_update>
    DEPENDS ordavi_update
    VERBATIM)
