#pragma once

#include <any>

#include "framework/events/OneListener.hpp"

namespace hv {

/// The outcome of something that may finish later, of any type unless one is given.
template <class T = std::any>
class IAsyncResult {
public:
    virtual ~IAsyncResult() = default;

    virtual const T& Result() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual bool IsError() const = 0;

    OneListener<IAsyncResult&> COMPLETE;
};

class IRunnable {
public:
    virtual ~IRunnable() = default;

    virtual void Run() = 0;
};

template <class T = std::any>
class IAsyncRunnable : public IAsyncResult<T>, public IRunnable {};

/// An outcome that is there from the start, so `COMPLETE` is never raised.
template <class T = std::any>
class AsyncResult final : public IAsyncResult<T> {
public:
    explicit AsyncResult(T result, bool isError = false) : _result(std::move(result)), _isError(isError) {}

    const T& Result() const override { return _result; }
    bool IsCompleted() const override { return true; }
    bool IsError() const override { return _isError; }

private:
    T _result;
    bool _isError;
};

}  // namespace hv
