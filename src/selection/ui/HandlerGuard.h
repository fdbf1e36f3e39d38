#pragma once

#include <functional>

class QWidget;

// Runs a handler of a page; a failure (a UserError or any other exception) is shown once as an
// error over `page` and goes no further.
void RunGuarded(QWidget& page, const std::function<void()>& handler);
