# The layers of the program. Each folder adds its sources to one of these with target_sources().
#   ordavi_platform          stand-ins for the operating-system services, no widgets
#   ordavi_platform_widgets  the widget-based services (message boxes, dialogs, printer)
#   ordavi_core              protocol, image decoders, file formats, value rules: no widgets
#   ordavi_windows           one class per window
add_library(ordavi_platform STATIC)
target_include_directories(ordavi_platform PUBLIC ${PROJECT_SOURCE_DIR}/ordavi)
target_link_libraries(ordavi_platform PUBLIC Qt6::Core)

add_library(ordavi_platform_widgets STATIC)
target_link_libraries(ordavi_platform_widgets PUBLIC ordavi_platform Qt6::Widgets Qt6::PrintSupport)

add_library(ordavi_core STATIC)
target_link_libraries(ordavi_core PUBLIC ordavi_platform)

add_library(ordavi_windows STATIC)
target_link_libraries(ordavi_windows PUBLIC ordavi_core ordavi_platform_widgets)
