// The line under a tool's boxes: the error when there is one, else the notice.

export function ToolMessageLine(props: { error: string; notice?: string; warning?: boolean }) {
  if (props.error !== "") {
    return (
      <p class="notice error tool-error" role="alert">
        {props.error}
      </p>
    );
  }
  const notice = props.notice ?? "";
  if (notice === "") return null;
  return props.warning ? (
    <p class="notice warning tool-notice" role="alert">
      {notice}
    </p>
  ) : (
    <p class="notice tool-notice" role="status">
      {notice}
    </p>
  );
}
