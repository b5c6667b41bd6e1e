salvero_add_test(test_entryfields SOURCES test_entryfields.cpp LIBS salvero_platform Qt6::Test GUI)
