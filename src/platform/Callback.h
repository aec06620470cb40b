#pragma once

#include <functional>
#include <type_traits>

/// Something to call later: a lambda, or `{object, &Class::method, leading arguments...}`.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Function, class = std::enable_if_t<std::is_invocable_v<Function&, Args...>>>
    Callback(Function function) : m_function(std::move(function))
    {
    }

    template <class Object, class Method, class... Leading>
    Callback(Object* object, Method method, Leading... leading)
        : m_function([=](Args... args) { (object->*method)(leading..., args...); })
    {
    }

    explicit operator bool() const { return bool(m_function); }

    /// Does nothing when empty. Runs on a copy, so a handler may replace or clear itself.
    void operator()(Args... args) const
    {
        if (const auto function = m_function)
            function(args...);
    }

private:
    std::function<void(Args...)> m_function;
};

/// One step of a chain: a press handler, the end of a transition, an entry routine.
using Step = Callback<>;
