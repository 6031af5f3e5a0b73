#pragma once

namespace platform {

/// The keys that edit text.
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

}  // namespace platform
