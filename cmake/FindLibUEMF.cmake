# Finds libUEMF, the library that builds EMF and WMF records (Debian:
# libuemf-dev). It ships no pkg-config or CMake files, so its header and
# library are looked up by name. Defines the imported target LibUEMF::LibUEMF.
find_path(LibUEMF_INCLUDE_DIR NAMES uemf.h uwmf.h)
find_library(LibUEMF_LIBRARY NAMES uemf)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(LibUEMF REQUIRED_VARS LibUEMF_LIBRARY LibUEMF_INCLUDE_DIR)

if(LibUEMF_FOUND AND NOT TARGET LibUEMF::LibUEMF)
  add_library(LibUEMF::LibUEMF UNKNOWN IMPORTED)
  set_target_properties(LibUEMF::LibUEMF PROPERTIES
    IMPORTED_LOCATION "${LibUEMF_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${LibUEMF_INCLUDE_DIR}")
endif()
mark_as_advanced(LibUEMF_INCLUDE_DIR LibUEMF_LIBRARY)
