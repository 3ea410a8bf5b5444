"""The page's link: the address's fragment and the history, what the page says of a link it was
opened with, and the link copied to the clipboard."""

from pages.part import Part


class Link(Part):
    """The address and the link."""

    def address(self):
        """The fragment of the address, and the length of the browser's history."""
        return self.script("return [location.hash, history.length]")

    def said(self):
        """What the page says under the terminal of the link it was opened with, and how many
        elements that is in."""
        return self.script("const said = document.getElementById('link-said');"
                           " return [said.textContent, said.children.length]")

    def allow_copying(self):
        """Lets the page write the clipboard, and the test read it, as a user's browser lets a
        page that a user has clicked in."""
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})

    def refuse_copying(self):
        """Refuses the page the clipboard, as a user's browser may."""
        for name in ("clipboard-write", "clipboard-read"):
            self.driver.execute_cdp_cmd("Browser.setPermission", {
                "permission": {"name": name}, "setting": "denied"})

    def copy_said(self):
        """What the page says beside its copy button."""
        return self.script("return document.getElementById('copy-said').textContent")

    def copied(self):
        """What the clipboard holds."""
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            " navigator.clipboard.readText().then(done, (error) => done('unread: ' + error));")
