# The safe-save routine (no Qt) under faults of the disk, names that are not files, two saves at once and
# signals.
salvero_add_test(test_safe_save SOURCES test_safe_save.cpp LIBS salvero_core)
