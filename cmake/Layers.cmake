# salvero_check_layers(lib...): on every build of each library, before it compiles, checks that its files
# include only headers of the library itself and of the libraries it links (directly or through others).
# One include root (src/) serves every library, so the compiler alone would find any header; this check is
# what keeps a window from including the shell, or one feature's windows from including another's.

# The salvero_* libraries `target` links, itself included, directly or through others.
function(_salvero_link_closure target out)
    set(_seen ${target})
    set(_todo ${target})
    while(_todo)
        list(POP_FRONT _todo _t)
        set(_links "")
        foreach(_prop LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
            get_target_property(_l ${_t} ${_prop})
            if(_l)
                list(APPEND _links ${_l})
            endif()
        endforeach()
        foreach(_l IN LISTS _links)
            if(_l MATCHES "^salvero_" AND TARGET ${_l} AND NOT _l IN_LIST _seen)
                list(APPEND _seen ${_l})
                list(APPEND _todo ${_l})
            endif()
        endforeach()
    endwhile()
    set(${out} ${_seen} PARENT_SCOPE)
endfunction()

# The files of `target` under src/, as paths relative to src/ ("kit/CalculatorWindow.h").
function(_salvero_own_files target out)
    set(_root ${PROJECT_SOURCE_DIR}/src)
    get_target_property(_dir ${target} SOURCE_DIR)
    get_target_property(_srcs ${target} SOURCES)
    set(_files "")
    foreach(_s IN LISTS _srcs)
        if(_s MATCHES "^\\$<")
            continue()
        endif()
        if(NOT IS_ABSOLUTE "${_s}")
            set(_s ${_dir}/${_s})
        endif()
        cmake_path(NORMAL_PATH _s)
        cmake_path(IS_PREFIX _root "${_s}" NORMALIZE _inside)
        if(_inside AND _s MATCHES "\\.(h|cpp)$")
            file(RELATIVE_PATH _rel ${_root} ${_s})
            list(APPEND _files ${_rel})
        endif()
    endforeach()
    set(${out} ${_files} PARENT_SCOPE)
endfunction()

# The targets made in `dir` and its subfolders.
function(_salvero_targets_under dir out)
    get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(_sub IN LISTS _subdirs)
        _salvero_targets_under(${_sub} _more)
        list(APPEND _targets ${_more})
    endforeach()
    set(${out} ${_targets} PARENT_SCOPE)
endfunction()

function(salvero_check_layers)
    # Every header some library of the project lists, so that the check can tell a header no library lists
    # (a new file left out of its folder's CMakeLists.txt) from one of a library not linked.
    _salvero_targets_under(${PROJECT_SOURCE_DIR}/src _targets)
    set(_listed "")
    foreach(_t IN LISTS _targets)
        get_target_property(_type ${_t} TYPE)
        if(_t MATCHES "^salvero_" AND NOT _type STREQUAL "INTERFACE_LIBRARY" AND NOT _type STREQUAL "UTILITY")
            _salvero_own_files(${_t} _files)
            list(APPEND _listed ${_files})
        endif()
    endforeach()
    list(FILTER _listed INCLUDE REGEX "\\.h$")
    list(REMOVE_DUPLICATES _listed)
    list(SORT _listed)
    string(JOIN "\n" _listed_text ${_listed})
    set(_listed_file ${CMAKE_CURRENT_BINARY_DIR}/layers/listed_headers.txt)
    file(CONFIGURE OUTPUT ${_listed_file} CONTENT "${_listed_text}\n")

    foreach(lib IN LISTS ARGN)
        _salvero_own_files(${lib} _own)
        _salvero_link_closure(${lib} _closure)
        set(_allowed "")
        foreach(_t IN LISTS _closure)
            get_target_property(_type ${_t} TYPE)
            if(NOT _type STREQUAL "INTERFACE_LIBRARY")
                _salvero_own_files(${_t} _files)
                list(APPEND _allowed ${_files})
            endif()
        endforeach()
        list(FILTER _allowed INCLUDE REGEX "\\.h$")
        list(REMOVE_DUPLICATES _allowed)
        list(SORT _allowed)

        set(_sources_file ${CMAKE_CURRENT_BINARY_DIR}/layers/${lib}_sources.txt)
        set(_headers_file ${CMAKE_CURRENT_BINARY_DIR}/layers/${lib}_headers.txt)
        string(JOIN "\n" _own_text ${_own})
        string(JOIN "\n" _allowed_text ${_allowed})
        file(CONFIGURE OUTPUT ${_sources_file} CONTENT "${_own_text}\n")
        file(CONFIGURE OUTPUT ${_headers_file} CONTENT "${_allowed_text}\n")

        set(_deps "")
        foreach(_f IN LISTS _own)
            list(APPEND _deps ${PROJECT_SOURCE_DIR}/src/${_f})
        endforeach()
        set(_stamp ${CMAKE_CURRENT_BINARY_DIR}/layers/${lib}.checked)
        add_custom_command(OUTPUT ${_stamp}
            COMMAND ${CMAKE_COMMAND} -DLIBRARY=${lib} -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}/src
                    -DSOURCES_FILE=${_sources_file} -DHEADERS_FILE=${_headers_file}
                    -DLISTED_FILE=${_listed_file} -DSTAMP=${_stamp}
                    -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
            DEPENDS ${_deps} ${_sources_file} ${_headers_file} ${_listed_file}
                    ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
            COMMENT "Checking what ${lib} includes"
            VERBATIM)
        add_custom_target(${lib}_layers DEPENDS ${_stamp})
        add_dependencies(${lib} ${lib}_layers)
    endforeach()
endfunction()
