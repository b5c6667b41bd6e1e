# The report engine: template filling, and whole printouts to PDF read back with pdftotext.
salvero_add_test(test_report GUI
    SOURCES test_report_template.cpp test_report_engine.cpp test_report_main.cpp
    LIBS salvero_store Qt6::Test)
if(TARGET test_report)
    target_compile_definitions(test_report PRIVATE SALVERO_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()
