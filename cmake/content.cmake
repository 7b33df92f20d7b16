# The content builder, and the targets that run it.

pkg_check_modules(content_libraries REQUIRED IMPORTED_TARGET librsvg-2.0 pangocairo libzip libmd pugixml)
find_library(JSONNET_LIBRARY jsonnet REQUIRED)

quietorium_library(content_building src/content_builder OPTIMIZED)
target_include_directories(content_building PUBLIC src)
target_precompile_headers(content_building PRIVATE <nlohmann/json.hpp>)
target_link_libraries(content_building
  PRIVATE fmt::fmt glm::glm nlohmann_json::nlohmann_json PkgConfig::content_libraries ${JSONNET_LIBRARY} Threads::Threads)
target_compile_definitions(content_building INTERFACE QUIETORIUM_CONTENT_SOURCES="${PROJECT_SOURCE_DIR}/content")

add_executable(content_builder src/content_builder/main.cpp)
target_link_libraries(content_builder PRIVATE content_building)

# A build tool: sanitizers would only slow it down and report the font libraries' leaks.
target_compile_options(content_building PRIVATE -fno-sanitize=all)
target_compile_options(content_builder PRIVATE -fno-sanitize=all)
target_link_options(content_builder PRIVATE -fno-sanitize=all)

# The builder's own sources are part of every cache key, so that a changed builder never serves old results.
file(GLOB_RECURSE builder_sources CONFIGURE_DEPENDS src/content_builder/*)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${builder_sources})
set(builder_version "")
foreach(source IN LISTS builder_sources)
  file(MD5 ${source} source_hash)
  string(MD5 builder_version "${builder_version}${source_hash}")
endforeach()
set_source_files_properties(src/content_builder/main.cpp PROPERTIES COMPILE_DEFINITIONS BUILDER_VERSION="${builder_version}")

# Always run: the builder itself knows what is out of date.
function(content_target name units output)
  add_custom_target(${name} ALL
    COMMAND content_builder ${PROJECT_SOURCE_DIR}/content ${PROJECT_SOURCE_DIR}/${units} ${PROJECT_BINARY_DIR}/${output}
            ${PROJECT_SOURCE_DIR}/build/content-cache
    COMMENT "Building ${output}"
    VERBATIM)
endfunction()
content_target(content content content)
content_target(test_content tests/content test-content)
# Units that need types only the engine tests register, so kept out of the content check.
content_target(engine_test_content tests/engine-content engine-test-content)
content_target(gallery_content tests/gallery gallery-content)
