#pragma once

#include <memory>
#include <string>

#include "app/lists/ListViewControllerDelegate.h"
#include "app/pagecore/BaseViewController.h"

// The one native table page behind the list pages, made by the page manager for the view
// name "ListView" with the delegate of its page. It exists only with a delegate.
class ListViewController : public BaseViewController {
public:
    explicit ListViewController(std::shared_ptr<ListViewControllerDelegate> delegate);

    const std::shared_ptr<ListViewControllerDelegate>& delegate() const { return delegate_; }

    // The page property "name" when it is text, else "unknown".
    std::string name() const override;
    ScriptValue invokeViewMethod(const std::string& methodName, const Value& arguments) override;

private:
    std::shared_ptr<ListViewControllerDelegate> delegate_;
};
