// The widget object. Each widget kind derives from WidgetBase; the registry
// of a load maps widget paths to these objects.
#pragma once

namespace brennic {

class WidgetBase {
public:
    virtual ~WidgetBase() = default;
};

}  // namespace brennic
