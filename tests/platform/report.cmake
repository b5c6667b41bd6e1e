# The report engine: template filling, and whole printouts to PDF read back with pdftotext.
salvero_add_test(test_report GUI
    SOURCES test_report_template.cpp test_report_engine.cpp test_report_main.cpp
    LIBS salvero_platform salvero_store Qt6::Test)
if(TARGET test_report)
    target_compile_definitions(test_report PRIVATE SALVERO_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()
# Templates edited badly: each told by the engine with the file's name and the problem.
salvero_add_test(test_hostile_templates GUI SOURCES test_hostile_templates.cpp LIBS salvero_platform salvero_store)
if(TARGET test_hostile_templates)
    target_compile_definitions(test_hostile_templates PRIVATE SALVERO_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()
# Every kept template fuzz input and the seed corpus (the installed templates) through the fuzz target's
# checks.
salvero_add_test(test_template_fuzz_regressions GUI
    SOURCES test_template_fuzz_regressions.cpp ${PROJECT_SOURCE_DIR}/fuzz/TemplateFuzzChecks.cpp
    LIBS salvero_platform)
if(TARGET test_template_fuzz_regressions)
    target_include_directories(test_template_fuzz_regressions PRIVATE ${PROJECT_SOURCE_DIR})
endif()
