# qel_add_test(NAME name SOURCES a.cpp b.cpp LIBS lib1 lib2 [QT_TEST [FUNCTIONS f1 f2 ...]])
# Registers one test executable with CTest. GoogleTest executables are discovered case by case;
# QtTest executables run as one CTest entry under the offscreen platform, or with FUNCTIONS as one entry
# per test function (name_function), so that a long test runs side by side.
find_package(GTest REQUIRED)
include(GoogleTest)

function(qel_add_test)
    cmake_parse_arguments(T "QT_TEST" "NAME" "SOURCES;LIBS;FUNCTIONS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_compile_definitions(${T_NAME} PRIVATE QEL_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
    # Tests never touch the user's own data folder (tests/support/UserFolders.cpp).
    target_link_libraries(${T_NAME} PRIVATE qel_test_user_folders)
    if(T_QT_TEST)
        target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} Qt6::Test)
        if(T_FUNCTIONS)
            foreach(function IN LISTS T_FUNCTIONS)
                add_test(NAME ${T_NAME}_${function} COMMAND ${T_NAME} ${function})
                set_tests_properties(${T_NAME}_${function} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
            endforeach()
        else()
            add_test(NAME ${T_NAME} COMMAND ${T_NAME})
            set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
        endif()
    else()
        target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Qt6::Test)
        gtest_discover_tests(${T_NAME}
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300
            DISCOVERY_TIMEOUT 60)
    endif()
endfunction()
