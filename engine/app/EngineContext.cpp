#include "engine/app/EngineContext.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/SortingLayers.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {
// Which context is current is the one piece of engine state that cannot live in a context.
// Contexts made current, innermost last; a context may appear more than once (scopes).
std::vector<EngineContext*>& Stack() {
    static std::vector<EngineContext*> stack;
    return stack;
}
EngineContext* g_current = nullptr;
} // namespace

EngineContext::EngineContext() : _tweens(std::make_unique<TweenManager>()), _sortingLayers(SortingLayers::Defaults()) {
    Push(*this);
}

EngineContext::~EngineContext() {
    // Whatever order contexts go in, none is left current once it is gone.
    auto& stack = Stack();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
    g_current = stack.empty() ? nullptr : stack.back();
}

EngineContext& EngineContext::Current() {
    if (!g_current) throw std::logic_error("no engine context");
    return *g_current;
}

EngineContext* EngineContext::Find() { return g_current; }

void EngineContext::Push(EngineContext& context) {
    Stack().push_back(&context);
    g_current = &context;
}

void EngineContext::Pop(EngineContext& context) {
    auto& stack = Stack();
    auto it = std::find(stack.rbegin(), stack.rend(), &context);
    if (it != stack.rend()) stack.erase(std::next(it).base());
    g_current = stack.empty() ? nullptr : stack.back();
}

EngineContext::Scope::Scope(EngineContext& context) : _context(context) { Push(_context); }

EngineContext::Scope::~Scope() { Pop(_context); }

} // namespace Engine
