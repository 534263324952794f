/*
 * Keeps the name-to-function maps behind form descriptions: component factories, form factories
 * and the setters of global form variables. Program units add entries through the registration
 * objects of the header, and a lookup by class name returns a pointer to the stored function, or
 * nullptr for an unknown name. Every read or write of the maps holds the one mutex.
 */
#include "platform/ui/class_registry.h"

#include "platform/ui/controls.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"
#include "platform/ui/memo.h"
#include "platform/ui/model_list_box.h"
#include "platform/ui/timer.h"

#include <map>
#include <mutex>

namespace ui {
namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, ComponentFactory> components;
  std::map<std::string, FormFactory> forms;
  std::map<std::string, FormVariable> variables;
};

template <class T>
std::unique_ptr<TComponent> Make(TForm& owner, TControl* parent) {
  return std::make_unique<T>(owner, parent);
}

// The layer's own classes, known to every description.
Registry& Classes() {
  // Built on the first call, so a registration object in another source file finds the maps ready
  // whichever file is initialized first. The braces follow the order of the fields: the first pair
  // is the mutex, the last two are the form maps, which start empty.
  static Registry registry{
      {},
      {
          {"TLabel", Make<TLabel>},
          {"TButton", Make<TButton>},
          {"TBitBtn", Make<TBitBtn>},
          {"TEdit", Make<TEdit>},
          {"TGroupBox", Make<TGroupBox>},
          {"TImage", Make<TImage>},
          {"TProgressBar", Make<TProgressBar>},
          {"TMemo", Make<TMemo>},
          {"TListBox", Make<TListBox>},
          {"TModelListBox", Make<TModelListBox>},
          {"TTimer", Make<TTimer>},
          {"TOpenDialog", Make<TOpenDialog>},
          {"TSystemOpenDialog", Make<TOpenDialog>},
          {"TSaveDialog", Make<TSaveDialog>},
          {"TChangeDirDialog", Make<TChangeDirDialog>},
      },
      {},
      {},
  };
  return registry;
}

}  // namespace

void RegisterComponentClass(const std::string& className, ComponentFactory factory) {
  std::lock_guard lock(Classes().mutex);
  // Registering a name again replaces its factory, for the layer's own classes too.
  Classes().components[className] = std::move(factory);
}

void RegisterFormClass(const std::string& className, FormFactory factory) {
  std::lock_guard lock(Classes().mutex);
  Classes().forms[className] = std::move(factory);
}

const ComponentFactory* FindComponentClass(const std::string& className) {
  std::lock_guard lock(Classes().mutex);
  auto found = Classes().components.find(className);
  // The pointer outlives the lock: map nodes stay in place when other names are added, and nothing
  // here erases one.
  return found == Classes().components.end() ? nullptr : &found->second;
}

const FormFactory* FindFormClass(const std::string& className) {
  std::lock_guard lock(Classes().mutex);
  auto found = Classes().forms.find(className);
  return found == Classes().forms.end() ? nullptr : &found->second;
}

void RegisterFormVariable(const std::string& className, FormVariable variable) {
  std::lock_guard lock(Classes().mutex);
  Classes().variables[className] = std::move(variable);
}

const FormVariable* FindFormVariable(const std::string& className) {
  std::lock_guard lock(Classes().mutex);
  auto found = Classes().variables.find(className);
  // A form class registered without a variable has no entry here, so nullptr is an ordinary
  // answer.
  return found == Classes().variables.end() ? nullptr : &found->second;
}

}  // namespace ui
