#pragma once
// Preprocessor helpers for the field tables of the networked classes (model/player_fields.def
// and the others) and for the local hooks (model/local_hooks.def). A field row is
// FIELD(type, name, default, sync, scene); sync is Local, Pushed or R(bit, handler).

#include <string_view>
#include <utility>

#include "model/call_macros.h"
#include "model/hooks.h"

// ---- the parts of a row's sync column ----
#define MODEL_SYNC_KIND(sync) MODEL_CAT(MODEL_SYNC_KIND_, sync)
#define MODEL_SYNC_KIND_Local Local
#define MODEL_SYNC_KIND_Pushed Pushed
#define MODEL_SYNC_KIND_R(bit, handler) R
#define MODEL_SYNC_BIT(sync) MODEL_CAT(MODEL_SYNC_BIT_, sync)
#define MODEL_SYNC_BIT_R(bit, handler) bit
#define MODEL_SYNC_HANDLER(sync) MODEL_CAT(MODEL_SYNC_HANDLER_, sync)
#define MODEL_SYNC_HANDLER_R(bit, handler) handler
// MODEL_ON_SYNC(sync, P) is P##Local, P##Pushed or P##R: one macro per kind of field.
#define MODEL_ON_SYNC(sync, prefix) MODEL_CAT(prefix, MODEL_SYNC_KIND(sync))
// 1 when a handler column says None.
#define MODEL_IS_NONE(h) MODEL_IS_PROBE(MODEL_CAT(MODEL_NONE_PROBE_, h))
#define MODEL_NONE_PROBE_None MODEL_PROBE

// ---- events ----
// on::<cls>::changed::<name>: a field's value changed (pushed and replicated fields).
#define MODEL_FIELD_CHANGED_EVENT(cls, type, name)                                      \
  struct name {                                                                         \
    ::cls& self;                                                                        \
    const type& oldvalue;                                                               \
    const type& newvalue;                                                               \
    static constexpr std::string_view event_name = #cls "." #name " changed";           \
  };
#define MODEL_CHANGED_EVENT_Local(cls, type, name)
#define MODEL_CHANGED_EVENT_Pushed(cls, type, name) MODEL_FIELD_CHANGED_EVENT(cls, type, name)
#define MODEL_CHANGED_EVENT_R(cls, type, name) MODEL_FIELD_CHANGED_EVENT(cls, type, name)
// on::<cls>::<name>: the change handler of replicated fields, one body.
#define MODEL_HANDLER_EVENT(cls, name, type)                                            \
  struct name {                                                                         \
    ::cls& self;                                                                        \
    const type& oldvalue;                                                               \
    const type& newvalue;                                                               \
    static constexpr std::string_view event_name = #cls "::" #name;                     \
  };

// ---- members inside the class (the class declares `using Self = <class>;`) ----
#define MODEL_FIELD_DECLARATION(type, name, def) type name = def;
// set_<name> of a pushed field: store, and raise the change event when the value differs.
#define MODEL_SETTER_Local(cls, type, name)
#define MODEL_SETTER_Pushed(cls, type, name)                            \
  void set_##name(type v) {                                             \
    if (v == name) return;                                              \
    type old_ = std::exchange(name, std::move(v));                      \
    ::model::raise(::on::cls::changed::name{*this, old_, name});        \
  }
// set_<name> of a replicated field: the table's guarded setter.
#define MODEL_SETTER_R(cls, type, name) \
  void set_##name(type v) { sync_table().template set<&Self::name>(*this, std::move(v)); }
// The change handler <name>(old, new): runs the installed body.
#define MODEL_HANDLER_MEMBER(cls, name, type) \
  void name(const type& oldvalue, const type& newvalue) { ::model::run(::on::cls::name{*this, oldvalue, newvalue}); }

// ---- the replicated table (in the class's .cpp) ----
#define MODEL_SYNC_ENTRY_Local(cls, type, name, sync)
#define MODEL_SYNC_ENTRY_Pushed(cls, type, name, sync)
#define MODEL_SYNC_ENTRY_R(cls, type, name, sync)                                                  \
  .field_at(MODEL_SYNC_BIT(sync), &cls::name, MODEL_HANDLER_POINTER(cls, MODEL_SYNC_HANDLER(sync)), \
            +[](cls& o_, const type& old_, const type& new_) {                                     \
              ::model::raise(::on::cls::changed::name{o_, old_, new_});                            \
            })
#define MODEL_HANDLER_POINTER(cls, h) MODEL_HANDLER_POINTER_(cls, h, MODEL_IS_NONE(h))
#define MODEL_HANDLER_POINTER_(cls, h, none) MODEL_CAT(MODEL_HANDLER_POINTER_, none)(cls, h)
#define MODEL_HANDLER_POINTER_1(cls, h) nullptr
#define MODEL_HANDLER_POINTER_0(cls, h) &cls::h

// ---- the template description (in the class's .cpp) ----
#define MODEL_DESCRIBE_Scene(name) ::model::describe_field(f, #name, name);
#define MODEL_DESCRIBE_NoScene(name)
#define MODEL_DESCRIBE_Template(name) f.template_ref(#name, name, ::platform::Optional);

// ---- local hooks: HOOK(cls, name, (type, argument)...) ----
#define MODEL_HOOK_ARG_MEMBER(T, n) T n;
#define MODEL_HOOK_PARAM(T, n) , T n
#define MODEL_HOOK_PASS(T, n) , n
// on::<cls>::<name>: the event of the hook, one body.
#define MODEL_HOOK_EVENT(cls, name, ...)                                \
  namespace on::cls {                                                   \
  struct name {                                                         \
    ::cls& self;                                                        \
    MODEL_FOR_EACH(MODEL_HOOK_ARG_MEMBER, __VA_ARGS__)                  \
    static constexpr std::string_view event_name = #cls "::" #name;     \
  };                                                                    \
  }
// The member <name>(arguments) that runs the installed body.
#define MODEL_HOOK_MEMBER(cls, name, ...)                                                     \
  void name(MODEL_LIST(MODEL_HOOK_PARAM, __VA_ARGS__)) {                                     \
    ::model::run(::on::cls::name{*this MODEL_FOR_EACH(MODEL_HOOK_PASS, __VA_ARGS__)});       \
  }
