#pragma once
// The class registry: class names, as form descriptions give them, and how to
// make an object of each. The layer's own controls are always there; program
// units add their form classes and their own controls:
//
//   static const ui::FormClassRegistration<TBugReportForm> kRegistered("TBugReportForm", BugReportForm);
//   static const ui::ComponentClassRegistration<TBitmapListBox> kRegistered("TBitmapListBox");
//
// A control class is constructible as T(TForm& owner, TControl* parent);
// a form class as T(). A form class of which the program creates one form at
// start-up names the global variable that holds it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class TComponent;
class TControl;
class TForm;

using ComponentFactory = std::function<std::unique_ptr<TComponent>(TForm& owner, TControl* parent)>;
using FormFactory = std::function<std::unique_ptr<TForm>()>;
// Puts a form of the class into its global variable (nullptr empties it).
using FormVariable = std::function<void(TForm*)>;

void RegisterComponentClass(const std::string& className, ComponentFactory factory);
void RegisterFormClass(const std::string& className, FormFactory factory);

// nullptr when the name is not registered.
const ComponentFactory* FindComponentClass(const std::string& className);
const FormFactory* FindFormClass(const std::string& className);

void RegisterFormVariable(const std::string& className, FormVariable variable);
const FormVariable* FindFormVariable(const std::string& className);

template <class T>
void RegisterComponentClass(const std::string& className) {
  RegisterComponentClass(className, [](TForm& owner, TControl* parent) -> std::unique_ptr<TComponent> {
    return std::make_unique<T>(owner, parent);
  });
}

template <class T>
void RegisterFormClass(const std::string& className) {
  RegisterFormClass(className, []() -> std::unique_ptr<TForm> { return std::make_unique<T>(); });
}

// Registration at program start, beside the class it registers.
template <class T>
struct ComponentClassRegistration {
  explicit ComponentClassRegistration(const char* className) { RegisterComponentClass<T>(className); }
};
template <class T>
struct FormClassRegistration {
  explicit FormClassRegistration(const char* className) { RegisterFormClass<T>(className); }
  FormClassRegistration(const char* className, T*& variable) {
    RegisterFormClass<T>(className);
    RegisterFormVariable(className, [&variable](TForm* form) { variable = static_cast<T*>(form); });
  }
};

}  // namespace ui
