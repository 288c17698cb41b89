// The coroutine library under one name: std::coroutine_handle and friends from
// <coroutine>, or from <experimental/coroutine> where the standard library (the web
// build's libc++ 13) has only that, brought into std.
#pragma once
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::suspend_always;
}  // namespace std
#endif
