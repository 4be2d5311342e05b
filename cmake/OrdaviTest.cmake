# ordavi_test(<name> SOURCES <files...> [LIBS <targets...>] [PARTS <part> <filter> ...])
# One test program per folder; it runs headless, with a QApplication made by the shared test main,
# which also gives it the program folder of this build: it runs under CTest and by hand alike.
#
# A long program is run as several CTest entries of the same binary, so that on a busy machine
# none comes near the time limit, and the parts run side by side. Each PARTS pair names an entry
# <name>/<part> and a gtest filter of positive patterns; the entry runs the tests that match it
# and no earlier part's filter, and <name>/others runs every test that no part takes. So each test
# runs once, whatever the filters say; <name>/split lists the tests of every entry that runs the
# program, as CTest runs it, and fails when one runs twice or in none, or when a part takes no test
# (a filter that no longer matches a renamed test would leave its load, unseen, on <name>/others).
function(ordavi_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS;PARTS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ORDAVI_TEST_DIR})
    target_link_libraries(${name} PRIVATE ${T_LIBS} ordavi_test_support)
    add_dependencies(${name} ordavi_data ordavi_update_beside_tests)
    if(NOT T_PARTS)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES TIMEOUT 600)
        return()
    endif()
    set(taken "")
    set(parts "")
    while(T_PARTS)
        list(POP_FRONT T_PARTS part filter)
        if(NOT filter OR filter MATCHES "-")
            message(FATAL_ERROR "ordavi_test(${name}): part ${part} needs a filter of positive patterns")
        endif()
        if(taken)
            set(own "${filter}-${taken}")
            string(APPEND taken ":${filter}")
        else()
            set(own "${filter}")
            set(taken "${filter}")
        endif()
        add_test(NAME ${name}/${part} COMMAND ${name} --gtest_filter=${own})
        list(APPEND parts ${name}/${part})
    endwhile()
    add_test(NAME ${name}/others COMMAND ${name} --gtest_filter=-${taken})
    add_test(NAME ${name}/split
             COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -DOTHERS=${name}/others
                     -DTESTS=${CMAKE_BINARY_DIR} -DCTEST=${CMAKE_CTEST_COMMAND}
                     -P ${PROJECT_SOURCE_DIR}/cmake/check_test_split.cmake)
    set_tests_properties(${parts} ${name}/others ${name}/split PROPERTIES TIMEOUT 600)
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

# The split check itself, on a CTest folder of its own.
add_test(NAME check_test_split_test
         COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/check_test_split_test.py
                 ${CMAKE_COMMAND} ${CMAKE_CTEST_COMMAND})
